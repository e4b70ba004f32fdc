// The external encodings of text files, named by packed identifiers, and their charset names.
#pragma once

#include "core/identifier.h"

namespace qx {

inline constexpr Id kEncodingSjis = QXID("SJIS");      // code page 932, no extension units
inline constexpr Id kEncodingSjisEx = QXID("SJISEX");  // code page 932 with extension units
inline constexpr Id kEncodingAscii = QXID("ASCII");
inline constexpr Id kEncodingEuc = QXID("EUC");
inline constexpr Id kEncodingJis = QXID("JIS");      // ISO-2022-JP
inline constexpr Id kEncodingUtf = QXID("UTF");      // UTF-8 without mark
inline constexpr Id kEncodingUtfB = QXID("UTFB");    // UTF-8 with mark EF BB BF
inline constexpr Id kEncodingUni = QXID("UNI");      // UTF-16 LE with mark FF FE
inline constexpr Id kEncodingUniB = QXID("UNIB");    // UTF-16 LE without mark
inline constexpr Id kEncodingUniBE = QXID("UNIBE");  // UTF-16 BE with mark FE FF
inline constexpr Id kEncodingEuro = QXID("EURO");    // each byte is the Unicode character of its value

// The charset name for mail headers ("Shift-JIS", "utf-8" …), or "" when the encoding has none.
const char* charset_name(Id encoding);

}  // namespace qx
