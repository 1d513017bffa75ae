// Runs the actions of every node, once a frame, in the order they were started.
//
// An action steps only while its node is running (in the running scene) and its node's actions
// are not held by a pause. Pause holds the actions a node runs at that moment, and what is added
// to it while held; once every action of a held node has finished or been stopped the hold is
// forgotten, so an action started on a paused node that ran nothing runs normally.
// The manager does not own nodes: a node's destructor removes its actions. Each action and its
// node are kept alive while the action steps, so an action may remove or destroy its node.
#pragma once

#include <cstddef>
#include <vector>

#include "stagekit/Action.h"

namespace stagekit {

class ActionManager {
 public:
  ActionManager() = default;
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // Starts `action` on `target` (calls startWithTarget now) and keeps it until it is done.
  void addAction(Action* action, Node* target);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsByTag(int tag, Node* target);
  void removeAllActionsFromTarget(Node* target);
  Action* getActionByTag(int tag, const Node* target) const;
  // Actions of the target that have not finished.
  std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

  // Holds / releases the target's actions (see the header comment).
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  bool isTargetPaused(const Node* target) const;

  // Steps every active action by dt; finished ones are stopped and dropped.
  void update(float dt);

 private:
  struct Entry {
    Node* target = nullptr;
    std::vector<RefPtr<Action>> actions;  // null slots are removed ones, compacted later
    bool paused = false;
  };
  Entry* find(const Node* target);
  const Entry* find(const Node* target) const;
  void removeAt(Entry& entry, std::size_t index);
  void compact();

  std::vector<Entry> entries_;
  bool updating_ = false;
  bool dirty_ = false;
};

}  // namespace stagekit
