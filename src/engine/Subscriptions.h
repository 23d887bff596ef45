#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Keeps one handler subscribed; dropping it (or cancel()) unsubscribes.
/// Safe to drop after whatever it subscribed to is gone.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            cancel();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { cancel(); }

    void cancel() {
        if (auto cancel = std::exchange(cancel_, nullptr)) {
            cancel();
        }
    }

private:
    std::function<void()> cancel_;
};

/// A list of handlers called in the order they subscribed.
template <class... Args>
class Subscribers {
public:
    using Handler = std::function<void(Args...)>;

    /// Calls `handler` on every notify() until the subscription is dropped.
    [[nodiscard]] Subscription add(Handler handler) {
        const std::uint64_t id = list_->nextId++;
        list_->entries.push_back(Entry{id, std::move(handler)});
        return Subscription([weakList = std::weak_ptr<List>(list_), id] {
            if (const std::shared_ptr<List> list = weakList.lock()) {
                std::erase_if(list->entries, [id](const Entry& entry) { return entry.id == id; });
            }
        });
    }

    /// A handler may subscribe or unsubscribe others, or itself, while it runs:
    /// it sees the ones that are still subscribed when their turn comes.
    void notify(const Args&... args) const {
        std::vector<std::uint64_t> ids;
        ids.reserve(list_->entries.size());
        for (const Entry& entry : list_->entries) {
            ids.push_back(entry.id);
        }
        for (const std::uint64_t id : ids) {
            const auto found = std::find_if(list_->entries.begin(), list_->entries.end(),
                                            [id](const Entry& entry) { return entry.id == id; });
            if (found != list_->entries.end()) {
                const Handler handler = found->handler;  // the original may go while it runs
                handler(args...);
            }
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
    };
    struct List {
        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
    };
    std::shared_ptr<List> list_ = std::make_shared<List>();
};

}  // namespace engine
