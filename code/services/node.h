// Node, the base of worlds, actors, head boards and bullets, and Ref, the safe way to remember one.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sablecrest {

// A parent owns its children. A removed node takes no further part in any frame, but is freed only when its parent has
// finished walking its children, so any update or callback may remove any node, itself included.
// What a frame reads of every node comes first and starts a cache line of its own.
class alignas(64) Node {
public:
    explicit Node(std::string kind = {}) : iname(std::move(kind)) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // A child added during an update is updated from the next frame on.
    template <class Kind>
    Kind& addChild(std::unique_ptr<Kind> child) {
        Kind& added = *child;
        children_.push_back(std::move(child));
        return added;
    }

    // Each runs the node's hook and then passes on to the children. `e` is the frame time in milliseconds.
    virtual void update(double e);
    virtual void onRender(double e);
    void remove();
    bool is_removed() const { return removed_; }

protected:
    virtual void iupdate(double /*e*/) {}
    virtual void ionRender(double /*e*/) {}
    virtual void iremove() {}

private:
    template <class>
    friend class Ref;

    std::shared_ptr<const bool> presence();

    bool removed_ = false;
    std::vector<std::unique_ptr<Node>> children_;
    std::shared_ptr<bool> present_;

public:
    std::string iname;  // the kind tag
};

// For whatever may outlive a node (a timer, a callback, a bullet). It empties when the node is removed or freed.
template <class Kind>
class Ref {
public:
    Ref() = default;
    Ref(Kind* node) : node_(node), present_(node ? node->presence() : nullptr) {}

    Kind* get() const { return present_ && *present_ ? node_ : nullptr; }
    Kind* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Kind* node_ = nullptr;
    std::shared_ptr<const bool> present_;
};

}  // namespace sablecrest
