#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

// What Linux's /proc shows of a process while it runs. Each probe takes the id of a child that has
// not been reaped yet (ChildProcess::processId): until then the id names that child, and nothing
// else.
namespace testsupport {

// The process's scheduler state, sampled `samples` times at even steps over `window`, one letter
// a sample as /proc/PID/stat gives it: S asleep in a wait, R running or ready to run, Z exited.
// Unlike processor time, it tells a wait that sleeps from one that spins however few turns on a
// processor the process gets.
std::string schedulerStates(pid_t pid, int samples, std::chrono::milliseconds window);

// How many times so far the process has given up the processor to wait, as /proc/PID/status
// counts them: a wait that sleeps until it is woken adds one when it wakes, one that wakes on a
// timer adds one at every tick, however little it then runs.
long voluntaryContextSwitches(pid_t pid);

// How many write system calls the process has made so far, as /proc/PID/io counts them. A call
// counts once it returns: a reader of a pipe may get the bytes a little before.
long writeSystemCalls(pid_t pid);

// The system call that the process is blocked in, from /proc/PID/syscall, described as "read of
// descriptor 0", "poll of 1 descriptor with no timeout", "poll of 1 descriptor with a timeout of
// 10 ms" (where the call holds the timeout itself, not a pointer to it), or "system call N" for
// any other. The file names no call while the process runs or is ready to, or is blocked outside
// a system call, so it is read again for a short while until it names one; if it never does, what
// it said last ("running", say) is returned, for the test to show.
std::string blockedSystemCall(pid_t pid);

}  // namespace testsupport
