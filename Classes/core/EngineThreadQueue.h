// Work handed to the engine's thread from any thread (the natives the Java side calls), run
// there in the order it was posted.
#pragma once

#include <functional>

namespace stagekit {
class Node;
}

namespace EngineThreadQueue {

// Marks the calling thread as the engine's (the launch step does; so do tests that play the
// engine). Until then every thread counts as foreign.
void bindToCurrentThread();
// True on the thread last bound.
bool isEngineThread();

// Queues work for the engine's thread; safe from any thread.
void post(std::function<void()> work);
// Runs the work at once on the engine's thread, else queues it.
void runOnEngineThread(std::function<void()> work);

// Runs the work queued so far, oldest first; work posted meanwhile waits for the next call.
// Called on the engine's thread once a frame.
void runPending();

// Keeps runPending() running once a frame while `scene` runs (a per-frame timer of the scene;
// attaching twice does nothing). Every scene that comes to run gets one.
void attachTo(stagekit::Node* scene);

}  // namespace EngineThreadQueue
