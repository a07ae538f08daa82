/* The hypotenuse dialogue in plain C with scanf and printf: the cost to beat. */
#include <math.h>
#include <stdio.h>

static double hypotenuseLength(double firstLeg, double secondLeg) {
    return sqrt(pow(firstLeg, 2.0) + pow(secondLeg, 2.0));
}

int main(void) {
    double firstNumber = 0.0;
    double secondNumber = 0.0;
    printf("leg leg: ");
    fflush(stdout);
    if (scanf("%lf %lf", &firstNumber, &secondNumber) != 2) {
        printf("Fatal error: invalid input.");
        return 2;
    }
    if (firstNumber < 0.0 || secondNumber < 0.0) {
        printf("One of the sides are negative, make sure that both sides are positive.");
        return 1;
    }
    printf("hypotenuse is %lf", hypotenuseLength(firstNumber, secondNumber));
    return 0;
}
