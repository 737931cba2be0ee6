#pragma once

// Reading a file through a memory mapping turns a file that shrinks under the reader (another
// workstation copies a shorter archive over it) or a read error of a network share into SIGBUS,
// which would end the program. A guarded job is stopped instead, and the reader carries on with
// what it had read.
namespace memory_guard {

// Runs job(context); false when a bus error stopped it. The job may only read and write plain
// memory: no allocation, no locks, no objects whose destructors must run.
bool run(void (*job)(void* context), void* context);

template <typename F>
bool run(F& job)
{
    return run([](void* f) { (*static_cast<F*>(f))(); }, &job);
}

}  // namespace memory_guard
