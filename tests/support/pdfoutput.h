#pragma once
// Reading back what the command-line companion printed into PDF files, with
// the poppler tools the set-up installs.
#include <cstdio>
#include <regex>
#include <string>

// The standard output of a shell command.
inline std::string CommandOutput(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

// The page count pdfinfo reads in the file; -1 when it reads none.
inline int PdfPageCount(const std::string& pdf) {
    std::smatch m;
    const std::string info = CommandOutput("pdfinfo '" + pdf + "' 2>/dev/null");
    return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
}

// The text of the file, laid out as on the page.
inline std::string PdfText(const std::string& pdf) {
    return CommandOutput("pdftotext -layout '" + pdf + "' -");
}
