#pragma once
// A multicast callback: the game's broadcasts (coin text, level, station refresh, volumes).
// Listeners run in the order they were added; a listener may add or remove listeners while the
// broadcast runs (the change applies to the next one).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <typename... Args>
class Action {
public:
    using Fn = std::function<void(Args...)>;

    int add(Fn fn) {
        listeners_.push_back({nextId_, std::make_shared<Fn>(std::move(fn))});
        return nextId_++;
    }
    Action& operator+=(Fn fn) {
        add(std::move(fn));
        return *this;
    }
    void remove(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    // Replaces every listener by this one (a plain assignment of the broadcast).
    void set(Fn fn) {
        listeners_.clear();
        add(std::move(fn));
    }
    void clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    explicit operator bool() const { return !listeners_.empty(); }
    std::size_t size() const { return listeners_.size(); }

    void invoke(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& e : snapshot) (*e.fn)(args...);
    }
    void operator()(Args... args) const { invoke(args...); }

private:
    struct Entry {
        int id;
        std::shared_ptr<Fn> fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};
