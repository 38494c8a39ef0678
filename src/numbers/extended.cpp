/*
 * Raises the checked arithmetic's three failures as Error with their fixed texts.
 */
#include "numbers/extended.h"

namespace esintar {

void ThrowInvalidOperation() { throw Error(kInvalidOperationText); }
void ThrowDivisionByZero() { throw Error(kDivisionByZeroText); }
void ThrowOverflow() { throw Error(kOverflowText); }

} // namespace esintar
