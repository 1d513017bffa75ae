#include "stagekit/ActionManager.h"

#include <algorithm>

#include "stagekit/Node.h"

namespace stagekit {

ActionManager::~ActionManager() {
  for (Entry& entry : entries_) {
    for (Slot& slot : entry.actions) {
      if (slot.action) slot.action->stop();
    }
  }
}

namespace {
// Spent entries below this many are left for the next frame's compaction.
constexpr std::size_t kCompactFloor = 64;
// The actions a new target's list has room for before it grows.
constexpr std::size_t kSlotsPerTarget = 4;
// The spare targets made with the manager.
constexpr std::size_t kSpareTargets = 64;
}  // namespace

ActionManager::ActionManager() {
  // Room for the targets of a busy screen made up front: a moment when more nodes than ever
  // before run actions at once (a flock, a hop and a pose together) takes spares rather than
  // allocating. Each spare index node is made under a stand-in key, never a node's address.
  entries_.reserve(kSpareTargets);
  index_.reserve(kSpareTargets);
  spareKeys_.reserve(kSpareTargets);
  spareSlots_.reserve(kSpareTargets);
  for (std::size_t i = 0; i < kSpareTargets; ++i) {
    const auto* standIn = reinterpret_cast<const Node*>(i + 1);
    index_.emplace(standIn, 0);
    spareKeys_.push_back(index_.extract(standIn));
    spareSlots_.emplace_back().reserve(kSlotsPerTarget);
  }
}

ActionManager::Entry* ActionManager::find(const Node* target) {
  if (!target) return nullptr;
  auto it = index_.find(target);
  return it == index_.end() ? nullptr : &entries_[it->second];
}

void ActionManager::retire(Entry& entry) {
  if (!entry.target) return;
  if (Index::node_type key = index_.extract(entry.target)) spareKeys_.push_back(std::move(key));
  entry.target = nullptr;
  ++spent_;
  dirty_ = true;
}

void ActionManager::compactIfWorthIt() {
  if (!updating_ && spent_ >= kCompactFloor && spent_ > index_.size()) compact();
}

const ActionManager::Entry* ActionManager::find(const Node* target) const {
  return const_cast<ActionManager*>(this)->find(target);
}

void ActionManager::beginFrame() {
  ++frame_;
  inFrame_ = true;
}

void ActionManager::addAction(Action* action, Node* target) {
  if (!action || !target) return;
  Entry* entry = find(target);
  if (!entry) {
    if (spareKeys_.empty()) {
      index_[target] = entries_.size();
    } else {
      Index::node_type key = std::move(spareKeys_.back());
      spareKeys_.pop_back();
      key.key() = target;
      key.mapped() = entries_.size();
      index_.insert(std::move(key));
    }
    std::vector<Slot> slots;
    if (!spareSlots_.empty()) {
      slots = std::move(spareSlots_.back());
      spareSlots_.pop_back();
    }
    // Room for a few actions at once (an idle loop and a blink), so a list that goes round the
    // spares rarely has to grow.
    slots.reserve(kSlotsPerTarget);
    entries_.push_back(Entry{target, std::move(slots), false});
    entry = &entries_.back();
  }
  RefPtr<Action> keep(action);
  entry->actions.push_back(Slot{keep, inFrame_ ? frame_ : 0});
  // Start values are taken now; find the entry again in case starting added actions.
  action->startWithTarget(target);
}

void ActionManager::removeAt(Entry& entry, std::size_t index) {
  RefPtr<Action> action = std::move(entry.actions[index].action);
  dirty_ = true;
  if (!updating_) {
    entry.actions.erase(entry.actions.begin() + static_cast<long>(index));
    // Nothing left to hold: a later action on this node runs normally.
    if (entry.actions.empty()) retire(entry);
  }
  if (action) action->stop();
  compactIfWorthIt();
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  auto removeFrom = [action, this](Entry& entry) {
    for (std::size_t i = 0; i < entry.actions.size(); ++i) {
      if (entry.actions[i].action.get() == action) {
        removeAt(entry, i);
        return true;
      }
    }
    return false;
  };
  // An action runs on the node it was started with: look there first.
  if (Entry* entry = find(action->getOriginalTarget()); entry && removeFrom(*entry)) return;
  for (Entry& entry : entries_) {
    if (entry.target && removeFrom(entry)) return;
  }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  Entry* entry = find(target);
  if (!entry) return;
  for (std::size_t i = 0; i < entry->actions.size(); ++i) {
    if (entry->actions[i].action && entry->actions[i].action->getTag() == tag) {
      removeAt(*entry, i);
      return;
    }
  }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
  for (;;) {
    Entry* entry = find(target);
    if (!entry) return;
    auto it = std::find_if(entry->actions.begin(), entry->actions.end(),
                           [tag](const Slot& s) { return s.action && s.action->getTag() == tag; });
    if (it == entry->actions.end()) return;
    removeAt(*entry, static_cast<std::size_t>(it - entry->actions.begin()));
  }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Entry* entry = find(target);
  if (!entry) return;
  // Take the actions out first: stopping one may run code that touches this manager. The list
  // they were in is kept for a later target.
  std::vector<Slot> actions;
  actions.swap(entry->actions);
  retire(*entry);
  compactIfWorthIt();
  for (Slot& slot : actions) {
    if (slot.action) slot.action->stop();
  }
  actions.clear();
  spareSlots_.push_back(std::move(actions));
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  const Entry* entry = find(target);
  if (!entry) return nullptr;
  for (const Slot& slot : entry->actions) {
    if (slot.action && slot.action->getTag() == tag) return slot.action.get();
  }
  return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  const Entry* entry = find(target);
  if (!entry) return 0;
  return static_cast<std::size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                                [](const Slot& s) { return bool(s.action); }));
}

void ActionManager::pauseTarget(Node* target) {
  Entry* entry = find(target);
  if (entry && getNumberOfRunningActionsInTarget(target) > 0) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (Entry* entry = find(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
  const Entry* entry = find(target);
  return entry && entry->paused;
}

void ActionManager::update(float dt) {
  const bool outer = !updating_;
  updating_ = true;
  // Entries added during the pass are visited too, but their actions wait for the next frame.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Node* target = entries_[i].target;
    if (!target || entries_[i].paused || !target->isRunning()) continue;
    RefPtr<Node> keepTarget(target);
    for (std::size_t j = 0; j < entries_[i].actions.size(); ++j) {
      if (entries_[i].target != target || entries_[i].paused) break;
      RefPtr<Action> action = entries_[i].actions[j].action;
      if (!action || entries_[i].actions[j].bornFrame == frame_) continue;
      action->step(dt);
      // The step may have stopped this action, or every action of the node.
      if (entries_[i].target != target) break;
      Slot& slot = entries_[i].actions[j];
      if (slot.action == action && action->isDone()) {
        slot.action.reset();
        dirty_ = true;
        action->stop();
      }
    }
  }
  if (outer) {
    updating_ = false;
    compact();
  }
}

void ActionManager::compact() {
  if (!dirty_ || updating_) return;
  for (Entry& entry : entries_) {
    entry.actions.erase(std::remove_if(entry.actions.begin(), entry.actions.end(),
                                       [](const Slot& s) { return !s.action; }),
                        entry.actions.end());
    if (entry.actions.empty()) retire(entry);  // nothing left to hold
    if (!entry.target && entry.actions.capacity() > 0) {
      entry.actions.clear();
      spareSlots_.push_back(std::move(entry.actions));
    }
  }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const Entry& e) { return e.target == nullptr; }),
                 entries_.end());
  for (std::size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].target] = i;
  spent_ = 0;
  dirty_ = false;
}

}  // namespace stagekit
