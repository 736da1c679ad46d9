#pragma once
// The program of a benchmark executable, made at its first use and kept for
// every benchmark of the run; its main frame goes at exit.
#include <cstdlib>

namespace bench {

template <typename Program>
Program& KeptProgram()
{
    static Program* program = nullptr;
    if (!program) {
        program = new Program;
        std::atexit([] { program->Frame->DestroyWindow(); });
    }
    return *program;
}

}  // namespace bench
