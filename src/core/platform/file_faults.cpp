/*
 * Counts every call of each file operation and matches it against a list of planned failures and
 * actions. Planning turns "n calls from now" into an absolute call number. injected() then
 * compares each new count with that number, runs any planned action and reports the planned errno.
 * A mutex guards the plan list, and the counts are atomics.
 */
#include "file_faults.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <vector>

namespace file_faults {
namespace {

constexpr int kOperations = int(Operation::Rename) + 1;

struct Planned {
    Operation operation;
    int call;   // the count at which it happens
    int error;  // 0 for an action only
    std::function<void()> action;
};

std::array<std::atomic<int>, kOperations> g_calls{};
// Checked without the mutex on every call: the program itself never plans a failure.
std::atomic<bool> g_any{false};
std::mutex g_mutex;
std::vector<Planned> g_planned;

}  // namespace

void failAt(Operation operation, int n, int error)
{
    std::lock_guard lock(g_mutex);
    // The plan stores an absolute count. Example: with 3 Write calls made so far, n = 2 plans call
    // 5, so call 4 passes and call 5 fails.
    g_planned.push_back({operation, g_calls[size_t(operation)] + n, error, {}});
    g_any = true;
}

void onCall(Operation operation, int n, std::function<void()> action)
{
    std::lock_guard lock(g_mutex);
    g_planned.push_back({operation, g_calls[size_t(operation)] + n, 0, std::move(action)});
    g_any = true;
}

void reset()
{
    std::lock_guard lock(g_mutex);
    g_planned.clear();
    g_any = false;
    for (auto& c : g_calls) c = 0;
}

int calls(Operation operation) { return g_calls[size_t(operation)]; }

bool injected(Operation operation)
{
    // The count rises before the early return, so calls() is right even when nothing is planned.
    const int call = ++g_calls[size_t(operation)];
    if (!g_any) return false;
    std::function<void()> action;
    int error = 0;
    {
        std::lock_guard lock(g_mutex);
        // When several plans match one call, the last matching action and the last non-zero error
        // in the list win.
        for (const Planned& p : g_planned) {
            if (p.operation != operation || p.call != call) continue;
            if (p.action) action = p.action;
            if (p.error) error = p.error;
        }
    }
    // The action runs after the lock is released, so an action that calls failAt or onCall does
    // not block on the mutex.
    if (action) action();
    if (error == 0) return false;
    errno = error;
    return true;
}

}  // namespace file_faults
