// The program's threads as the system schedules them. The interface thread
// is the one the user waits on; every other thread (the live preview's
// writer, the web engine's workers) runs as batch work: it gets its share of
// the processor, but when it wakes it waits for the interface thread to
// give the processor up rather than pushing it off.
#pragma once

namespace corvane {

// The calling thread runs as batch work from now on.
void run_this_thread_as_batch_work();

// Every thread of the program but the interface thread (the first one)
// that runs under the usual policy runs as batch work from now on. Threads
// seen by an earlier call are not looked at again, so a call costs little
// once the program's threads are all there.
void run_other_threads_as_batch_work();

}  // namespace corvane
