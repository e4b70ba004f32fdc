// The hook list of a frame. Hooks may add or remove hooks while the list is being walked: a
// removed node is only marked then, and unlinked once no walk is in progress.
#include "ui/frame_internal_win32.h"

namespace qx {

namespace frame_impl {

namespace {

void unlink(Frame* f, HookNode* n) {
  (n->prev ? n->prev->next : f->first_hook) = n->next;
  (n->next ? n->next->prev : f->last_hook) = n->prev;
  delete n;
}

}  // namespace

void purge_hooks(Frame* f) {
  for (HookNode* n = f->first_hook; n;) {
    HookNode* next = n->next;
    if (!n->proc) unlink(f, n);
    n = next;
  }
}

bool run_hooks(Frame* f, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  ++f->walking;
  bool answered = false;
  for (HookNode* n = f->first_hook; n && !f->dead; n = n->next) {
    if (!n->proc || n->declining) continue;
    const bool outer_set = f->hook_result_set;
    const LRESULT outer_value = f->hook_result;
    f->hook_result_set = false;
    const LRESULT r = n->proc(f->hwnd, message, wparam, lparam, n->data);
    const bool set = f->hook_result_set;
    const LRESULT value = f->hook_result;
    f->hook_result_set = outer_set;  // a nested message's HOOKR does not leak out of it
    f->hook_result = outer_value;
    if (r != 0) {
      *result = set ? value : r;
      answered = true;
      break;
    }
  }
  if (--f->walking == 0 && !f->dead) purge_hooks(f);
  return answered;
}

void free_hooks(Frame* f) {
  while (f->first_hook) unlink(f, f->first_hook);
}

}  // namespace frame_impl

using frame_impl::Frame;
using frame_impl::HookNode;

bool add_frame_hook(HWND frame, FrameHookProc proc, void* data, bool at_end, bool declining) {
  Frame* f = frame_impl::frame_of(frame);
  if (!f || !proc) return false;
  auto* n = new HookNode{proc, data, declining, nullptr, nullptr};
  if (at_end) {
    n->prev = f->last_hook;
    (f->last_hook ? f->last_hook->next : f->first_hook) = n;
    f->last_hook = n;
  } else {
    n->next = f->first_hook;
    (f->first_hook ? f->first_hook->prev : f->last_hook) = n;
    f->first_hook = n;
  }
  return true;
}

bool remove_frame_hook(HWND frame, FrameHookProc proc, void* data) {
  Frame* f = frame_impl::frame_of(frame);
  if (!f) return false;
  for (HookNode* n = f->first_hook; n; n = n->next) {
    if (n->proc != proc || n->data != data) continue;
    n->proc = nullptr;
    if (f->walking == 0) frame_impl::purge_hooks(f);
    return true;
  }
  return false;
}

void set_hook_result(HWND frame, LRESULT result) {
  Frame* f = frame_impl::frame_of(frame);
  if (!f) return;
  f->hook_result = result;
  f->hook_result_set = true;
}

}  // namespace qx
