/* The page_count dialogue in plain C with scanf and printf: the cost to beat. */
#include <stdio.h>

static int pageCount(int linesPerPage, int totalLines) {
    unsigned pages = (unsigned)totalLines / (unsigned)linesPerPage;
    /* A remainder needs one more, partly filled page: 25 lines at 12 per page fill 2 and leave 1,
       so 3. */
    if ((unsigned)totalLines - pages * (unsigned)linesPerPage > 0) {
        pages = pages + 1;
    }
    return (int)pages;
}

int main(void) {
    int linesPerPage = 0;
    int totalLines = 0;
    printf("Lines per page: ");
    /* The prompt has no line break, so it is flushed before scanf waits. */
    fflush(stdout);
    if (scanf("%d", &linesPerPage) != 1) {
        printf("Fatal error: invalid input.");
        return 1;
    }
    printf("Lines to print: ");
    fflush(stdout);
    if (scanf("%d", &totalLines) != 1) {
        printf("Fatal error: invalid input.");
        return 2;
    }
    /* Keeps a zero divisor from pageCount, and negatives that its unsigned casts would make huge. */
    if (linesPerPage < 1 || totalLines < 1) {
        printf("Fatal error: inputs should be positive and non-zero.");
        return 3;
    }
    printf("%d pages", pageCount(linesPerPage, totalLines));
    return 0;
}
