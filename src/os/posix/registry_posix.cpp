// An in-memory registry for the life of the process: what the portable code writes there can be
// read back by native tests. Keys are nodes of three trees; a handle holds its node alive, and a
// deleted node answers nothing, as a handle to a deleted key does on Windows.
#include <memory>
#include <mutex>
#include <vector>

#include "os/registry.h"

namespace qx::os {
namespace {

// is_dword picks which of text and number holds the value.
struct Value {
  std::u16string name;
  bool is_dword = false;
  std::u16string text;
  uint32_t number = 0;
};

// deleted is set when the key is removed, so handles that still hold the node fail every call.
struct Node {
  std::u16string name;
  bool deleted = false;
  std::vector<std::shared_ptr<Node>> children;  // in creation order, as enumeration yields them
  std::vector<Value> values;
};

// One lock for all three trees, taken by every public method.
std::mutex& lock() {
  static std::mutex m;
  return m;
}

// Made on first use, indexed in RegistryRoot order, and kept for the life of the process.
std::shared_ptr<Node>& root_node(RegistryRoot root) {
  static std::shared_ptr<Node> roots[3] = {std::make_shared<Node>(), std::make_shared<Node>(),
                                           std::make_shared<Node>()};
  return roots[static_cast<int>(root)];
}

// Folds only ASCII a to z, so names differing in the case of other letters stay distinct.
char16_t fold(char16_t c) {
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
}
bool same_name(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

// The pointer refers into node.children and is valid only until that vector changes.
std::shared_ptr<Node>* child(Node& node, std::u16string_view name) {
  for (auto& c : node.children) {
    if (same_name(c->name, name)) return &c;
  }
  return nullptr;
}

// The levels of a path, empty ones skipped.
std::vector<std::u16string_view> levels(std::u16string_view path) {
  std::vector<std::u16string_view> out;
  size_t start = 0;
  // A, two backslashes, b and a trailing backslash give a and b: start runs up to path.size() so
  // the last level is taken, and the empty pieces are dropped.
  while (start <= path.size()) {
    size_t end = path.find(u'\\', start);
    if (end == std::u16string_view::npos) end = path.size();
    if (end > start) out.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// A handle is the address of a heap shared_ptr owned by its RegistryKey; that shared_ptr keeps the
// node alive after it leaves the tree.
std::shared_ptr<Node>* node_of(intptr_t handle) {
  return reinterpret_cast<std::shared_ptr<Node>*>(handle);
}
// The live node of a handle, or null.
Node* live(intptr_t handle) {
  if (!handle) return nullptr;
  Node* n = node_of(handle)->get();
  return n->deleted ? nullptr : n;
}

std::u16string value_name(const char16_t* name) {
  return name ? std::u16string(name) : std::u16string();
}
Value* find_value(Node& node, const char16_t* name) {
  const std::u16string n = value_name(name);
  for (Value& v : node.values) {
    if (same_name(v.name, n)) return &v;
  }
  return nullptr;
}
// Returns the existing value or appends a new one; the reference points into node.values and is
// used before that vector changes again.
Value& value_slot(Node& node, const char16_t* name) {
  if (Value* v = find_value(node, name)) return *v;
  node.values.emplace_back();
  node.values.back().name = value_name(name);
  return node.values.back();
}

// Marks the whole subtree, so handles to descendants stop answering too.
void mark_deleted(Node& node) {
  node.deleted = true;
  for (auto& c : node.children) mark_deleted(*c);
}

}  // namespace

// Each key owns a new heap shared_ptr to its node, deleted in close(); a root key is owned as
// well.
RegistryKey::RegistryKey(RegistryRoot root)
    : handle_(reinterpret_cast<intptr_t>(new std::shared_ptr<Node>(root_node(root)))), owned_(true) {}

// Deleting the shared_ptr drops only this handle's share; the node goes once no handle and no
// parent holds it.
void RegistryKey::close() {
  if (handle_ && owned_) delete node_of(handle_);
  handle_ = 0;
}

// Walks the levels from this key's node, copying each shared_ptr; a missing level gives an invalid
// key, and an empty path gives a new handle to this same key.
RegistryKey RegistryKey::open(std::u16string_view path) const {
  std::lock_guard<std::mutex> g(lock());
  if (!live(handle_)) return RegistryKey();
  std::shared_ptr<Node> node = *node_of(handle_);
  for (std::u16string_view level : levels(path)) {
    std::shared_ptr<Node>* c = child(*node, level);
    if (!c) return RegistryKey();
    node = *c;
  }
  return RegistryKey(reinterpret_cast<intptr_t>(new std::shared_ptr<Node>(node)), true);
}

// Like open, but each missing level is appended as the last child, so subkey_name lists keys in
// creation order; a new name keeps the case it was given.
RegistryKey RegistryKey::create(std::u16string_view path) const {
  std::lock_guard<std::mutex> g(lock());
  if (!live(handle_)) return RegistryKey();
  std::shared_ptr<Node> node = *node_of(handle_);
  for (std::u16string_view level : levels(path)) {
    std::shared_ptr<Node>* c = child(*node, level);
    if (!c) {
      node->children.push_back(std::make_shared<Node>());
      node->children.back()->name = std::u16string(level);
      c = &node->children.back();
    }
    node = *c;
  }
  return RegistryKey(reinterpret_cast<intptr_t>(new std::shared_ptr<Node>(node)), true);
}

bool RegistryKey::set_string(const char16_t* name, std::u16string_view value) const {
  std::lock_guard<std::mutex> g(lock());
  Node* node = live(handle_);
  if (!node) return false;
  // A value of the same name is overwritten whatever its type.
  Value& v = value_slot(*node, name);
  v.is_dword = false;
  // The stored text ends at the first NUL, so an embedded NUL and everything after it are dropped.
  v.text = std::u16string(value.substr(0, value.find(u'\0')));
  return true;
}

bool RegistryKey::set_dword(const char16_t* name, uint32_t value) const {
  std::lock_guard<std::mutex> g(lock());
  Node* node = live(handle_);
  if (!node) return false;
  Value& v = value_slot(*node, name);
  v.is_dword = true;
  v.number = value;
  return true;
}

bool RegistryKey::get_string(const char16_t* name, std::u16string* out) const {
  std::lock_guard<std::mutex> g(lock());
  Node* node = live(handle_);
  const Value* v = node ? find_value(*node, name) : nullptr;
  // A DWORD value fails here as a missing one does; out is left alone on failure.
  if (!v || v->is_dword) return false;
  *out = v->text;
  return true;
}

bool RegistryKey::get_dword(const char16_t* name, uint32_t* out) const {
  std::lock_guard<std::mutex> g(lock());
  Node* node = live(handle_);
  const Value* v = node ? find_value(*node, name) : nullptr;
  if (!v || !v->is_dword) return false;
  *out = v->number;
  return true;
}

bool RegistryKey::subkey_name(uint32_t index, std::u16string* out) const {
  std::lock_guard<std::mutex> g(lock());
  Node* node = live(handle_);
  // Erasing a subkey shifts every later index down by one.
  if (!node || index >= node->children.size()) return false;
  *out = node->children[index]->name;
  return true;
}

// Walks all levels but the last to the parent, then erases the matching child only when it has no
// children; an empty path fails. Every node reached this way is live, since deleted nodes leave
// the tree at once.
bool RegistryKey::delete_subkey(std::u16string_view path) const {
  std::lock_guard<std::mutex> g(lock());
  Node* node = live(handle_);
  const std::vector<std::u16string_view> names = levels(path);
  if (!node || names.empty()) return false;
  for (size_t i = 0; i + 1 < names.size(); ++i) {
    std::shared_ptr<Node>* c = child(*node, names[i]);
    if (!c) return false;
    node = c->get();
  }
  for (auto it = node->children.begin(); it != node->children.end(); ++it) {
    if (!same_name((*it)->name, names.back())) continue;
    if (!(*it)->children.empty()) return false;
    mark_deleted(**it);
    // The tree's reference goes; open handles keep the node, which now answers nothing.
    node->children.erase(it);
    return true;
  }
  return false;
}

bool RegistryKey::delete_value(const char16_t* name) const {
  std::lock_guard<std::mutex> g(lock());
  Node* node = live(handle_);
  if (!node) return false;
  const std::u16string n = value_name(name);
  for (auto it = node->values.begin(); it != node->values.end(); ++it) {
    if (same_name(it->name, n)) {
      node->values.erase(it);
      return true;
    }
  }
  return false;
}

}  // namespace qx::os
