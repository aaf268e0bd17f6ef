/*
 * A developer command-line tool that runs exactly one command. It can encrypt or decrypt standard
 * input, print the key string, list the role file fixed at build time by
 * CORVELLA_PROTECTED_STRINGS_FILE, or write the generated C++ source for a given role file.
 * Arguments are checked before any work is done. A usage error exits with 2, and any thrown
 * std::exception exits with 1 and its message on standard error.
 */
#include "corvella-protect/ProtectedSource.h"
#include "corvella-protect/RoleFile.h"
#include "corvella-protect/StringEncryption.h"
#include "protect/KeyString.h"
#include "protect/StringProtection.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr const char* Usage = R"(usage: corvella-protect encrypt
       corvella-protect decrypt
       corvella-protect key
       corvella-protect list
       corvella-protect generate ROLE-FILE SOURCE-FILE

encrypt   plain bytes on standard input -> their protected text and a line feed
decrypt   a protected text on standard input -> its plain bytes, nothing added
key       the key string and a line feed
list      one line per stored protected string: its role, a tab, its plain value
generate  writes the C++ source of the stored protected texts for the role file
One trailing line feed of standard input is not part of the input.
)";

// A text typed or echoed into the tool usually ends in a line feed that is not meant as data.
std::string readStandardInput()
{
    // Reads every byte up to the end of input, with no line splitting.
    std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    if (std::cin.bad())
        throw std::runtime_error("Cannot read standard input");
    // Exactly one line feed is dropped: "abc\n\n" becomes "abc\n", and the CR of a CRLF ending
    // stays in the input.
    if (!input.empty() && input.back() == '\n')
        input.pop_back();
    return input;
}

void writeStandardOutput(const std::string& bytes)
{
    // Flushing here makes a failed write throw now instead of going unnoticed at exit.
    if (!std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush())
        throw std::runtime_error("Cannot write standard output");
}

void writeFile(const std::string& path, const std::string& text)
{
    // A failed open leaves the stream failed, so the write check below also reports files that
    // could not be created.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file.write(text.data(), static_cast<std::streamsize>(text.size())).flush())
        throw std::runtime_error("Cannot write " + path);
}

std::string listing(const std::vector<corvella::RoleValue>& plainValues)
{
    std::string lines;
    // Each pair goes out as role, tab, value and line feed, the same shape readRoleFile parses.
    for (const auto& [role, value] : plainValues)
        lines += role + '\t' + value + '\n';
    return lines;
}

} // namespace

int main(int argc, char* argv[])
{
#ifdef _WIN32
    // Without binary mode, Windows would translate line feeds to CR LF and back, changing the
    // bytes that are encrypted or decrypted.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string command = arguments.empty() ? std::string() : arguments.front();
    // "generate" needs the command plus two paths, and every other command needs the command
    // alone. For example, "generate roles.txt out.cpp" makes arguments.size() 3.
    const std::size_t expectedArguments = command == "generate" ? 3 : 1;
    const bool known =
        command == "encrypt" || command == "decrypt" || command == "key" || command == "list" || command == "generate";
    // No arguments gives an empty command, which is not a known command, so it also gets the usage
    // text.
    if (!known || arguments.size() != expectedArguments) {
        std::cerr << Usage;
        return 2;
    }
    try {
        // Only encrypt and key add a line feed. Decrypted bytes go out unchanged so that they
        // match the original plain input.
        if (command == "encrypt")
            writeStandardOutput(corvella::protectString(readStandardInput()) + '\n');
        else if (command == "decrypt")
            writeStandardOutput(corvella::DecryptString(readStandardInput()));
        else if (command == "key")
            writeStandardOutput(std::string(corvella::KeyString) + '\n');
        else if (command == "list")
            writeStandardOutput(listing(corvella::readRoleFile(CORVELLA_PROTECTED_STRINGS_FILE)));
        else
            writeFile(arguments[2], corvella::protectedSource(corvella::readRoleFile(arguments[1])));
    } catch (const std::exception& error) {
        std::cerr << "corvella-protect: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
