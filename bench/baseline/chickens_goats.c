/* The chickens_goats dialogue in plain C with scanf and printf: the cost to beat. */
#include <stdio.h>

static int chickenCount(int heads, int legs) {
    return (int)(2LL * heads - legs / 2);
}

static int goatCount(int heads, int legs) {
    /* 10 heads and 30 legs give 15 - 10 = 5 goats. */
    return legs / 2 - heads;
}

int main(void) {
    int heads = 0;
    int legs = 0;
    printf("heads legs: ");
    fflush(stdout);
    if (scanf("%d %d", &heads, &legs) != 2) {
        printf("Fatal Error: invalid input.");
        return 1;
    }
    /* Negative heads fail for every legs, as 4 * heads is then below 2 * heads; the long long
       products keep large heads from overflowing before the range is known. */
    if (legs < 2LL * heads || legs > 4LL * heads) {
        printf("Fatal Error: anatomically impossible.");
        return 2;
    }
    if (legs % 2 != 0) {
        printf("Fatal Error: anatomically impossible.");
        return 3;
    }
    printf("That's %d chickens and %d goats.", chickenCount(heads, legs), goatCount(heads, legs));
    return 0;
}
