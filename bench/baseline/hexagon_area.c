/* The hexagon_area dialogue in plain C with scanf and printf: the cost to beat. */
#include <math.h>
#include <stdio.h>

static double hexagonArea(double side) {
    double factor = pow(3.0, 1.5);
    factor = factor / 2.0;
    return factor * pow(side, 2.0);
}

int main(void) {
    double perimeter = 0.0;
    printf("perimeter: ");
    fflush(stdout);
    if (scanf("%lf", &perimeter) != 1) {
        printf("Fatal error: Invalid input.");
        return 1;
    }
    if (perimeter <= 0.0) {
        printf("Fatal error: perimeter should be positive and non-zero.");
        return 2;
    }
    printf("area is %lf", hexagonArea(perimeter / 6.0));
    return 0;
}
