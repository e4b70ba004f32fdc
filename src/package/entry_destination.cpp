// The destination classes of installed entries: macro sources under textc, samples and hc*
// bitmaps under sample, interface images under imgw, everything else in the folder itself.
#include "package/entry_destination.h"

#include <initializer_list>

#include "package/entry_name.h"

namespace qx {
namespace {

bool one_of(std::string_view name, std::initializer_list<std::string_view> names) {
  for (const std::string_view n : names) {
    if (name == n) return true;
  }
  return false;
}

}  // namespace

int entry_destinations(std::string_view name, EntryDestination (&out)[2]) {
  int n = 0;
  if (one_of(name, {"txtool.c", "txmacro.c", "txcust.c", "txcalc.c", "txiface.c", "txproof.c", "txtag.c",
                    "txspeak.c", "txlib.c", "txhtml.c", "txqxw1.c", "txepub.c", "txfiler.c"}))
    out[n++] = {"textc\\system\\", false};
  if (one_of(name, {"txcard.c", "txedit.c", "txplugin.c", "txdos.c"})) out[n++] = {"textc\\sample\\", true};
  if (ends_with_folded(name, ".jpg") ||
      one_of(name, {"maihime.txt", "maihime.scr", "qx6.txz", "txsample.c", "txplugin.c", "editor.txz"}) ||
      (ends_with_folded(name, ".bmp") && starts_with_folded(name, "hc")))
    out[n++] = {"sample\\", true};
  if (n == 0 && ends_with_folded(name, ".png") &&
      (starts_with_folded(name, "w") || starts_with_folded(name, "i")))
    out[n++] = {"imgw\\", false};
  if (n == 0 || name == "editor.txz") out[n++] = {"", false};
  return n;
}

}  // namespace qx
