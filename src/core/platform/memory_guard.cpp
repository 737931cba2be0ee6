#include "memory_guard.h"

#include <csetjmp>
#include <csignal>
#include <mutex>

namespace memory_guard {
namespace {

thread_local sigjmp_buf* t_guard = nullptr;
struct sigaction g_previous {};

void onBusError(int signal, siginfo_t* info, void* context)
{
    if (sigjmp_buf* guard = t_guard) {
        t_guard = nullptr;
        siglongjmp(*guard, 1);
    }
    // Not a guarded read: whatever handled the signal before handles it now; by default the
    // faulting access runs again and ends the program as it would have.
    if (g_previous.sa_flags & SA_SIGINFO) {
        if (g_previous.sa_sigaction) g_previous.sa_sigaction(signal, info, context);
    } else if (g_previous.sa_handler == SIG_DFL || g_previous.sa_handler == SIG_IGN) {
        std::signal(signal, SIG_DFL);
    } else {
        g_previous.sa_handler(signal);
    }
}

void install()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        sigaction(SIGBUS, &action, &g_previous);
    });
}

}  // namespace

bool run(void (*job)(void* context), void* context)
{
    install();
    sigjmp_buf guard;
    if (sigsetjmp(guard, 1) != 0) return false;  // the job hit a bus error
    t_guard = &guard;
    job(context);
    t_guard = nullptr;
    return true;
}

}  // namespace memory_guard
