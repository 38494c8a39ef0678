// A stand-in for xfoil that never answers: it reads nothing, writes nothing
// and never ends by itself.

#include <unistd.h>

int main() {
  for (;;)
    pause();
}
