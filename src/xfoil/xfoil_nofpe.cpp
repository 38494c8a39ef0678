// Preloaded into Debian's xfoil: its main program calls _gfortran_set_fpe to
// trap invalid operations and divisions by zero, and XFoil's own arithmetic
// meets such operations in ordinary viscous runs and then dies with SIGFPE.
// This definition comes first in the symbol lookup and leaves the processor's
// default, non-trapping floating point in force, as XFoil is built elsewhere.

extern "C" void _gfortran_set_fpe(int) {}
