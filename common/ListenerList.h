// Call-backs subscribed through handles: a Subscription removes its call-back when it goes
// (or is reset), so an object that holds one as a member is never called after it is gone.
// Notify calls the call-backs present when it starts, in subscription order, skipping any
// removed by an earlier call of the same round; one added during a round waits for the next.
// Either side may go first: a handle outliving its list does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <typename... Args>
class ListenerList {
  struct Entry {
    uint64_t id;
    std::shared_ptr<std::function<void(Args...)>> call;
  };
  struct State {
    std::vector<Entry> entries;
    uint64_t nextId = 1;
  };

 public:
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept
        : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
      if (this != &other) {
        Reset();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
      }
      return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Removes the call-back now; nothing when it is gone already.
    void Reset() {
      if (auto state = state_.lock()) {
        auto& entries = state->entries;
        for (auto it = entries.begin(); it != entries.end(); ++it) {
          if (it->id == id_) {
            entries.erase(it);
            break;
          }
        }
      }
      state_.reset();
      id_ = 0;
    }
    bool active() const {
      auto state = state_.lock();
      if (!state) return false;
      for (const Entry& e : state->entries)
        if (e.id == id_) return true;
      return false;
    }

   private:
    friend class ListenerList;
    Subscription(std::weak_ptr<State> state, uint64_t id) : state_(std::move(state)), id_(id) {}
    std::weak_ptr<State> state_;
    uint64_t id_ = 0;
  };

  ListenerList() = default;
  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;

  [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> call) {
    const uint64_t id = state_->nextId++;
    state_->entries.push_back(
        {id, std::make_shared<std::function<void(Args...)>>(std::move(call))});
    return Subscription(state_, id);
  }

  void Notify(Args... args) {
    // The state stays alive for the round even if a call-back destroys the list's owner.
    const std::shared_ptr<State> state = state_;
    std::vector<uint64_t> round;
    round.reserve(state->entries.size());
    for (const Entry& e : state->entries) round.push_back(e.id);
    for (const uint64_t id : round) {
      std::shared_ptr<std::function<void(Args...)>> call;
      for (const Entry& e : state->entries) {
        if (e.id == id) {
          call = e.call;
          break;
        }
      }
      if (call && *call) (*call)(args...);
    }
  }

  std::size_t size() const { return state_->entries.size(); }
  bool empty() const { return state_->entries.empty(); }

 private:
  std::shared_ptr<State> state_ = std::make_shared<State>();
};
