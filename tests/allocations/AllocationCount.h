// The allocation counter of this test executable: it replaces the global operator new with one
// that counts its calls (its array and no-throw forms call it), so a test can expect a span of
// frames to allocate nothing. Only this executable counts: no shared test binary has it.
#pragma once

namespace allocation_test {

// Calls of the global operator new so far, on any thread.
long allocationCount();

}  // namespace allocation_test
