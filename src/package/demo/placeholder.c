/* Stand-in for a program of the product (the editor, the utility) until the real one is built:
   it starts and ends at once, so installs that launch it can be tested. */
int main(void) { return 0; }
