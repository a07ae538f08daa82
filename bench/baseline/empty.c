/* A C program that does nothing: the cost of starting and ending any process built this way. */
int main(void) {
    return 0;
}
