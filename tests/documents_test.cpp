// What README.md and the manual pages show of the calculators, run against the
// built programs, so that a text or status changed in a program fails here,
// naming the document and line that still show the old one:
//   - a dialogue at a terminal, "$ <calculator>" and then each prompt with the
//     answer typed after it, the last line ending in "$", the shell's next
//     prompt;
//   - a shell session, commands after "$ " and what they print;
//   - a row of a calculator's table of statuses in README.md,
//     | <status> | `<input>` | `<text>` ..., where <word> in the text stands
//     for a number;
//   - the text in bold of each status in a manual page's EXIT STATUS, which
//     must be what the calculator writes for the input that README.md's
//     table gives for that status.

#include "tests/process.hpp"
#include "tests/programs.hpp"
#include "tests/test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

enum class Kind {
    dialogue,
    session,
    status,
    unreadable, // a document this test cannot read as it stands: output says why
};

struct Example {
    std::string document; // relative to the source tree
    int line;
    Kind kind;
    std::string calculator;            // dialogue and status
    std::string input;                 // dialogue and status
    std::string output;                // dialogue and session: exact; status: how it ends
    std::vector<std::string> commands; // session
    int status = 0;                    // status
    bool pattern = false;              // status: output holds <placeholders>
};

Example exampleAt(const std::string& document, int line, Kind kind) {
    Example example;
    example.document = document;
    example.line = line;
    example.kind = kind;
    return example;
}

// What cannot be read as this test expects it, thrown with its line.
struct Unreadable : std::runtime_error {
    Unreadable(const std::string& document, int line, const std::string& why)
        : std::runtime_error(why), where(exampleAt(document, line, Kind::unreadable)) {
        this->where.output = why;
    }
    Example where;
};

std::vector<std::string> linesOf(const std::string& document) {
    std::ifstream file(std::string(CALCULATORS_SOURCE_DIR) + "/" + document);
    if (!file) {
        throw Unreadable(document, 1, "the document cannot be opened");
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

bool isListed(const std::string& name) {
    const auto all = programs::listed();
    return std::find(all.begin(), all.end(), name) != all.end();
}

// A block of lines as shown, from its first line: a dialogue where it is a
// listed calculator started alone, else a session where it starts with "$ ".
std::optional<Example> exampleOf(const std::vector<std::string>& block, const std::string& document,
                                 int line) {
    if (block.empty() || !block.front().starts_with("$ ")) {
        return std::nullopt;
    }
    Example example = exampleAt(document, line, Kind::session);
    const std::string first = block.front().substr(2);
    if (isListed(first) && block.size() >= 3 && block.back().ends_with("$")) {
        example.kind = Kind::dialogue;
        example.calculator = first;
        for (std::size_t i = 1; i + 1 < block.size(); ++i) {
            const std::size_t prompt = block[i].rfind(": ");
            if (prompt == std::string::npos) {
                throw Unreadable(document, line + static_cast<int>(i),
                                 "a line of the dialogue with no prompt");
            }
            example.output += block[i].substr(0, prompt + 2);
            example.input += block[i].substr(prompt + 2) + "\n";
        }
        example.output += block.back().substr(0, block.back().size() - 1);
        return example;
    }
    for (const std::string& blockLine : block) {
        if (blockLine.starts_with("$ ")) {
            example.commands.push_back(blockLine.substr(2));
        } else {
            example.output += blockLine + "\n";
        }
    }
    if (example.output.ends_with("$\n")) { // the last text ends without a line break
        example.output.resize(example.output.size() - 2);
    }
    return example;
}

// The roff escapes the manual pages use, as the text they stand for.
std::string unescapeRoff(const std::string& roff, const std::string& document, int line) {
    static const std::vector<std::pair<std::string, std::string>> kEscapes{
        {"\\-", "-"}, {"\\&", ""},  {"\\(dq", "\""}, {"\\(aq", "'"}, {"\\e", "\\"}, {"\\~", " "},
        {"\\ ", " "}, {"\\fB", ""}, {"\\fP", ""},    {"\\fI", ""},   {"\\fR", ""},  {"\\%", ""}};
    std::string text;
    for (std::size_t at = 0; at < roff.size();) {
        if (roff[at] != '\\') {
            text += roff[at++];
            continue;
        }
        const auto known = std::find_if(kEscapes.begin(), kEscapes.end(), [&](const auto& escape) {
            return roff.compare(at, escape.first.size(), escape.first) == 0;
        });
        if (known == kEscapes.end()) {
            throw Unreadable(document, line,
                             "an escape this test does not know: " + roff.substr(at, 4));
        }
        text += known->second;
        at += known->first.size();
    }
    return text;
}

struct StatusRow {
    int status;
    std::string input;
    std::string text;
};

// A row "| <status> | `<input>` | `<text>` ... |" of a table of statuses.
std::optional<StatusRow> statusRow(const std::string& line) {
    std::size_t digits = 2;
    while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits])) != 0) {
        ++digits;
    }
    if (!line.starts_with("| ") || digits == 2 || line.compare(digits, 4, " | `") != 0) {
        return std::nullopt;
    }
    const std::size_t inputEnd = line.find('`', digits + 4);
    if (inputEnd == std::string::npos || line.compare(inputEnd, 5, "` | `") != 0) {
        return std::nullopt;
    }
    const std::size_t textEnd = line.find('`', inputEnd + 5);
    if (textEnd == std::string::npos || !line.ends_with("|")) {
        return std::nullopt;
    }
    return StatusRow{std::stoi(line.substr(2, digits - 2)),
                     line.substr(digits + 4, inputEnd - digits - 4),
                     line.substr(inputEnd + 5, textEnd - inputEnd - 5)};
}

void readmeExamples(std::vector<Example>& examples) {
    const std::string document = "README.md";
    const auto lines = linesOf(document);
    std::string section; // the calculator whose section this is, if any
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const int number = static_cast<int>(i) + 1;
        if (line.starts_with("```")) {
            std::vector<std::string> block;
            std::size_t end = i + 1;
            for (; end < lines.size() && !lines[end].starts_with("```"); ++end) {
                block.push_back(lines[end]);
            }
            if (auto example = exampleOf(block, document, number + 1)) {
                examples.push_back(*example);
            }
            i = end;
        } else if (line.starts_with("#")) {
            section = line.starts_with("### ") && isListed(line.substr(4)) ? line.substr(4) : "";
        } else if (const auto row = statusRow(line); row && !section.empty()) {
            Example example = exampleAt(document, number, Kind::status);
            example.calculator = section;
            example.status = row->status;
            example.input = row->input + "\n";
            example.output = row->text;
            example.pattern = example.output.find('<') != std::string::npos;
            examples.push_back(example);
        }
    }
}

// Each status's text in bold in EXIT STATUS, checked with the input that
// README.md's table gives for it, and every example block.
void manualPageExamples(const std::string& calculator, std::vector<Example>& examples) {
    const std::string document = "man/" + calculator + ".1";
    const auto lines = linesOf(document);
    std::map<int, std::string> inputs;
    for (const Example& row : examples) {
        if (row.kind == Kind::status && row.calculator == calculator && !row.pattern) {
            inputs.try_emplace(row.status, row.input);
        }
    }
    std::string section;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const int number = static_cast<int>(i) + 1;
        if (line.starts_with(".SH ")) {
            section = line.substr(4);
        } else if (line == ".EX") {
            std::vector<std::string> block;
            std::size_t end = i + 1;
            for (; end < lines.size() && lines[end] != ".EE"; ++end) {
                block.push_back(unescapeRoff(lines[end], document, static_cast<int>(end) + 1));
            }
            if (auto example = exampleOf(block, document, number + 1)) {
                examples.push_back(*example);
            }
            i = end;
        } else if (section == "EXIT STATUS" && line.starts_with(".B ") && i > 0 &&
                   lines[i - 1] == ".TP") {
            std::string entry;
            for (std::size_t next = i + 1;
                 next < lines.size() && lines[next] != ".TP" && !lines[next].starts_with(".SH");
                 ++next) {
                entry += lines[next] + " ";
            }
            const std::size_t boldFrom = entry.find("\\fB");
            const std::size_t boldTo =
                boldFrom == std::string::npos ? boldFrom : entry.find("\\fP", boldFrom);
            if (boldTo == std::string::npos) {
                continue;
            }
            Example example = exampleAt(document, number, Kind::status);
            example.calculator = calculator;
            example.status = std::stoi(line.substr(3));
            example.output =
                unescapeRoff(entry.substr(boldFrom + 3, boldTo - boldFrom - 3), document, number);
            const auto input = inputs.find(example.status);
            if (input == inputs.end()) {
                throw Unreadable(document, number,
                                 "README.md's table gives no input for status " + line.substr(3) +
                                     " of " + calculator + " to check this text with");
            }
            example.input = input->second;
            examples.push_back(example);
        }
    }
}

std::vector<Example> allExamples() {
    std::vector<Example> examples;
    try {
        readmeExamples(examples);
        for (const std::string& calculator : programs::listed()) {
            manualPageExamples(calculator, examples);
        }
    } catch (const Unreadable& unreadable) {
        examples.push_back(unreadable.where);
    }
    return examples;
}

// How much of text, from its start, a number as the calculators print it
// takes: an optional minus and digits with an optional fraction, or inf.
std::size_t numberAt(std::string_view text) {
    std::size_t at = text.starts_with('-') ? 1 : 0;
    if (text.substr(at).starts_with("inf")) {
        return at + 3;
    }
    const std::size_t digitsFrom = at;
    const auto digits = [&] {
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) {
            ++at;
        }
    };
    digits();
    if (at == digitsFrom) {
        return 0;
    }
    if (at + 1 < text.size() && text[at] == '.' &&
        std::isdigit(static_cast<unsigned char>(text[at + 1])) != 0) {
        ++at;
        digits();
    }
    return at;
}

// Whether the text is the pattern whole, where <word> stands for a number.
bool matches(std::string_view text, std::string_view pattern) {
    while (!pattern.empty()) {
        if (pattern.starts_with('<') && pattern.find('>') != std::string_view::npos) {
            const std::size_t taken = numberAt(text);
            if (taken == 0) {
                return false;
            }
            text.remove_prefix(taken);
            pattern.remove_prefix(pattern.find('>') + 1);
        } else if (!text.empty() && text.front() == pattern.front()) {
            text.remove_prefix(1);
            pattern.remove_prefix(1);
        } else {
            return false;
        }
    }
    return text.empty();
}

// Whether the output ends with the pattern, after the prompts.
bool endsWithPattern(std::string_view output, std::string_view pattern) {
    for (std::size_t from = 0; from <= output.size(); ++from) {
        if (matches(output.substr(from), pattern)) {
            return true;
        }
    }
    return false;
}

// gtest names the example by where it is, not by its bytes.
// NOLINTNEXTLINE(readability-identifier-naming): the name gtest looks up
void PrintTo(const Example& example, std::ostream* out) {
    *out << example.document << ":" << example.line;
}

class DocumentTest : public ::testing::TestWithParam<Example> {};

TEST_P(DocumentTest, ShowsWhatTheProgramDoes) {
    const Example& example = GetParam();
    const std::string where = example.document + ":" + std::to_string(example.line);
    const std::string document = std::string(CALCULATORS_SOURCE_DIR) + "/" + example.document;
    if (example.kind == Kind::unreadable) {
        ADD_FAILURE_AT(document.c_str(), example.line) << where << ": " << example.output;
        return;
    }
    if (example.kind == Kind::session) {
        std::string script;
        for (const std::string& command : example.commands) {
            script += command + "\n";
        }
        process::Options options;
        options.arguments = {"-c", script};
        const char* path = std::getenv("PATH");
        options.environment = std::vector<std::string>{"PATH=" + programs::directory() + ":" +
                                                       (path != nullptr ? path : "")};
        const process::Result result = process::run(SHELL_PROGRAM, {}, options);
        if (result.out != example.output || !result.err.empty()) {
            ADD_FAILURE_AT(document.c_str(), example.line)
                << where << ": this session prints " << testing_support::escaped(result.out)
                << " (standard error " << testing_support::escaped(result.err)
                << "), where the document shows " << testing_support::escaped(example.output);
        }
        return;
    }
    const process::Result result = process::run(programs::path(example.calculator), example.input);
    const std::string run =
        example.calculator + " given " + testing_support::escaped(example.input);
    if (example.kind == Kind::dialogue) {
        if (result.out != example.output || !result.err.empty()) {
            ADD_FAILURE_AT(document.c_str(), example.line)
                << where << ": " << run << " writes " << testing_support::escaped(result.out)
                << " (standard error " << testing_support::escaped(result.err)
                << "), where the document shows " << testing_support::escaped(example.output);
        }
        return;
    }
    const bool written = example.pattern ? endsWithPattern(result.out, example.output)
                                         : result.out.ends_with(example.output);
    if (!written || result.exitStatus != example.status || !result.err.empty()) {
        ADD_FAILURE_AT(document.c_str(), example.line)
            << where << ": " << run << " writes " << testing_support::escaped(result.out)
            << " and exits with " << result.exitStatus << ", where the document shows "
            << testing_support::escaped(example.output) << " with status " << example.status;
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, DocumentTest, ::testing::ValuesIn(allExamples()),
                         [](const ::testing::TestParamInfo<Example>& row) {
                             std::string name =
                                 row.param.document + "_" + std::to_string(row.param.line);
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) {
                                     return std::isalnum(static_cast<unsigned char>(c)) == 0;
                                 },
                                 '_');
                             return name;
                         });

} // namespace
