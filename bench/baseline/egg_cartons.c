/* The egg_cartons dialogue in plain C with scanf and printf: the cost to beat. */
#include <stdio.h>

static int fullCartons(unsigned totalEggs) {
    return (int)(totalEggs / 12u);
}

static int leftoverEggs(unsigned totalEggs) {
    return (int)(totalEggs - 12u * (unsigned)fullCartons(totalEggs));
}

int main(void) {
    unsigned totalEggs = 0;
    printf("total eggs: ");
    fflush(stdout);
    if (scanf("%d", (int*)&totalEggs) != 1) {
        printf("Fatal error: input error.");
        return 1;
    }
    if (totalEggs > 1000000u) {
        printf("Fatal error: too many eggs.");
        return 2;
    }
    printf("We fill %d cartons and throw %d eggs.", fullCartons(totalEggs),
           leftoverEggs(totalEggs));
    return 0;
}
