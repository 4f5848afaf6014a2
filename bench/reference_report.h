/* The bytes that lexfirst or lexrelay writes, for the reference programs of the start-up
 * benchmark. Shared by the C and the C++ reference, so that both write the same report.
 * REFERENCE_FOR_LEXRELAY selects lexrelay's report, which has no banner. */

#pragma once

/* NOLINTNEXTLINE(cppcoreguidelines-macro-usage): literals joined at compile time, in C and C++ */
#define REFERENCE_REPORT_LINES                \
  "\"str\" is handled by AlphaState.\n"       \
  "\".\" is handled by PunctState.\n"         \
  "\"push_back\" is handled by AlphaState.\n" \
  "\"(\" is handled by PunctState.\n"         \
  "\"'\" is handled by PunctState.\n"         \
  "\"a\" is handled by AlphaState.\n"         \
  "\"'\" is handled by PunctState.\n"         \
  "\")\" is handled by PunctState.\n"         \
  "\";\" is handled by PunctState.\n"         \
  "\"  \" is handled by WhiteSpaceState.\n"

#ifdef REFERENCE_FOR_LEXRELAY
#define REFERENCE_REPORT REFERENCE_REPORT_LINES
#else
#define REFERENCE_REPORT \
  "Start checking the string: \"str.push_back('a');  \" \n\n" REFERENCE_REPORT_LINES
#endif
