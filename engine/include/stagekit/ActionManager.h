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
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "stagekit/Action.h"

namespace stagekit {

class ActionManager {
 public:
  ActionManager();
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

  // Steps every active action by dt; finished ones are stopped and dropped. An action started
  // during a frame first steps on the next frame.
  void update(float dt);
  // Brackets one frame (the director calls these).
  void beginFrame();
  void endFrame() { inFrame_ = false; }

 private:
  struct Slot {
    RefPtr<Action> action;  // null: removed, compacted later
    uint64_t bornFrame = 0;
  };
  struct Entry {
    Node* target = nullptr;  // null: the entry is spent, compacted later
    std::vector<Slot> actions;
    bool paused = false;
  };
  Entry* find(const Node* target);
  const Entry* find(const Node* target) const;
  void removeAt(Entry& entry, std::size_t index);
  // Forgets a target whose actions are all gone (its hold goes with it); the entry itself is
  // dropped at the next compaction.
  void retire(Entry& entry);
  // Between frames, spent entries are dropped only once they outnumber the living, so removing
  // one node's actions costs the same however many other nodes run actions.
  void compactIfWorthIt();
  void compact();

  using Index = std::unordered_map<const Node*, std::size_t>;
  std::vector<Entry> entries_;
  Index index_;  // live target -> its place in entries_
  // What retired targets leave behind, reused by the next targets that start actions: a node
  // that starts an action now and then (a blink, a hop) allocates nothing once warmed up.
  std::vector<Index::node_type> spareKeys_;
  std::vector<std::vector<Slot>> spareSlots_;
  std::size_t spent_ = 0;  // entries retired since compaction
  uint64_t frame_ = 0;
  bool inFrame_ = false;
  bool updating_ = false;
  bool dirty_ = false;
};

}  // namespace stagekit
