#pragma once

#include <functional>

// A seam for file-system faults: tests plan that the n-th call of an operation fails, as a full
// disk, a broken network share or a file that cannot be replaced would make it fail. Every file
// operation of the archives and of the whole-file writers asks here first.
namespace file_faults {

enum class Operation { Open, Read, Write, Flush, Sync, Close, Rename };

// Makes the n-th call of `operation` from now on (1 = the next one) fail with `error` (an errno
// value). Several failures may be planned at once.
void failAt(Operation operation, int n, int error);
// Runs `action` just before the n-th call of `operation` from now on: a test makes the world change
// between two calls, as another workstation would (a file cut short between two reads).
void onCall(Operation operation, int n, std::function<void()> action);
// Forgets every planned failure and action and sets every count back to zero.
void reset();
// How many calls of `operation` were made since the last reset.
int calls(Operation operation);

// Counts the call; true (with errno set) when this call is planned to fail.
bool injected(Operation operation);

}  // namespace file_faults
