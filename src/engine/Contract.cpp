/*
 * Reports a broken rule as one line on stderr and aborts, so control does not return to the
 * caller.
 */
#include "engine/Contract.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void contractBroken(std::string_view rule, SourcePlace where) {
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "%s:%u: %s: %.*s\n", where.file_name(), static_cast<unsigned>(where.line()),
                 where.function_name(), static_cast<int>(rule.size()), rule.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine
