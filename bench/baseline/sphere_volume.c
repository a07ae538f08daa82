/* The sphere_volume dialogue in plain C with scanf and printf: the cost to beat. */
#include <math.h>
#include <stdio.h>

static double sphereVolume(double radius) {
    const double factor = (4.0 / 3.0) * 3.141592653589793;
    return factor * pow(radius, 3.0);
}

int main(void) {
    double radius = 0.0;
    printf("radius: ");
    fflush(stdout);
    if (scanf("%lf", &radius) != 1) {
        printf("Fatal error: invalid input");
        return 1;
    }
    if (radius < 0.0) {
        printf("Fatal error: radius should be positive");
        return 2;
    }
    printf("volume is %lf", sphereVolume(radius));
    return 0;
}
