// How many characters the offering's text columns hold. The editor's boxes take no more, and the
// embedded schema refuses more, so that a name never fills a grid row or is cut by the server.
#pragma once

namespace dudodu::columns {

inline constexpr int kSubjectName = 50;  // SEMESUBJECT.S_NAME
inline constexpr int kEnglishName = 150; // SEMESUBJECT.E_NAME
inline constexpr int kNote = 100;        // SEMESUBJECT.NOTE
inline constexpr int kLimitMax = 999;    // SEMESUBJECT.LIMIT: "999" stands for no limit

} // namespace dudodu::columns
