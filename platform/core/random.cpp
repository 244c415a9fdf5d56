/*
 * Holds the one shared generator, built with seed 1 on first use.
 */
#include "platform/core/random.h"

namespace platform {

Random& ProgramRandom()
{
    static Random generator;
    return generator;
}

}  // namespace platform
