/*
 * Walks a tree of nodes for updates, rendering and removal. Removal only sets flags and runs
 * hooks; the parent's next update frees the node, or its own destructor does.
 */
#include "code/services/node.h"

namespace sablecrest {

Node::~Node() {
    if (present_) *present_ = false;
}

void Node::update(double e) {
    if (removed_) return;
    iupdate(e);
    bool any_removed = false;
    // The count is taken before the walk, so children added meanwhile wait. Indexing stays valid
    // when the vector grows, where an iterator would not.
    for (std::size_t i = 0, count = children_.size(); i < count; ++i) {
        Node& child = *children_[i];
        if (!child.removed_) child.update(e);
        any_removed = any_removed || child.removed_;
    }
    if (any_removed) std::erase_if(children_, [](const auto& child) { return child->removed_; });
}

void Node::onRender(double e) {
    if (removed_) return;
    ionRender(e);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i]->removed_) children_[i]->onRender(e);
    }
}

void Node::remove() {
    if (removed_) return;
    // Set before the hook runs, so a `remove` called again from inside `iremove` returns at once.
    removed_ = true;
    if (present_) *present_ = false;
    iremove();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->remove();
}

// The flag is made on first request, and is already false for a removed node.
std::shared_ptr<const bool> Node::presence() {
    if (!present_) present_ = std::make_shared<bool>(!removed_);
    return present_;
}

}  // namespace sablecrest
