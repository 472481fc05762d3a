# Writes the script reference into a C++ source: cmake -DIN=... -DOUT=... -P
file(READ ${IN} text)
string(FIND "${text}" ")lattixref\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN} holds the raw string's closing mark")
endif()
file(WRITE ${OUT}.tmp
  "// Made from docs/scripting.md by embed_reference.cmake.\n"
  "#include \"host/lsp/keyword_help.h\"\n\n"
  "namespace host::lsp {\n\n"
  "std::string_view ReferenceText() {\n"
  "  static constexpr char kText[] = R\"lattixref(${text})lattixref\";\n"
  "  return {kText, sizeof kText - 1};\n"
  "}\n\n"
  "}  // namespace host::lsp\n")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
