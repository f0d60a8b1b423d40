// libFuzzer's start-up hook for the fuzzers that trace: the engine's tables, built once.

#include <cstdint>

#include "engine/Tables.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    BuildTables();
    return 0;
}
