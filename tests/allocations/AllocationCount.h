// The allocation counter of this test executable: it replaces the global operator new with one
// that counts its calls (its array and no-throw forms call it), so a test can expect a span of
// frames to allocate nothing. Only this executable counts: no shared test binary has it.
#pragma once

namespace allocation_test {

// Calls of the global operator new so far, on any thread.
long allocationCount();

// Keeps the call stack of the first allocation from now on (in fixed storage: keeping it
// allocates nothing), and writes it to standard error as file(+offset) lines for
// `addr2line -f -C -e FILE OFFSET`; nothing is written when no allocation came.
void keepFirstStack();
void printKeptStack();

}  // namespace allocation_test
