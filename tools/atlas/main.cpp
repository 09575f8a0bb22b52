// Turns SVG art into the pictures and the index that the engine reads. docs/drawing.md describes the sources.
//
//   atlas pack ART_FOLDER NAME.svg OUTPUT_FOLDER LIST   writes NAME's pictures, its part of the index, and LIST.d
//   atlas index INDEX LIST...                           joins the parts

#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/graphics/Bitmap.h"
#include "tools/atlas/Packing.h"

namespace atlas {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The flush makes a failed write, such as on a full disk, show in this condition. Left to the
    // destructor, it would go unnoticed.
    if (!(std::ofstream(file, std::ios::binary) << text << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

engine::Bitmap rasterise(const fs::path& svg, const fs::path& png) {
    fs::create_directories(png.parent_path());
    // The arguments reach the program without a shell, so paths with spaces need no quotes. The
    // null pointer ends the list.
    const char* arguments[] = {"rsvg-convert", "--output", png.c_str(), svg.c_str(), nullptr};
    pid_t child = 0;
    int status = 0;
    // posix_spawnp returns an error number, not -1. A status of 0 means a normal exit with code 0,
    // so a child killed by a signal counts as failed too.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error("rsvg-convert failed on " + svg.string());
    }
    std::ostringstream bytes;
    bytes << std::ifstream(png, std::ios::binary).rdbuf();
    engine::Bitmap bitmap = engine::Bitmap::decodePng(bytes.str()).value();
    bitmap.premultiply();
    return bitmap;
}

std::string pageName(const fs::path& source, const Page& page) {
    std::ostringstream name;
    name << source.stem().string() << '@' << page.density << '-' << page.number << ".png";
    return name.str();
}

std::string fileName(const fs::path& source, const Picture& picture, const Page& page) {
    std::ostringstream name;
    name << (source.parent_path() / picture.name).string() << '@' << page.density << ".pixels";
    return name.str();
}

std::string describe(const fs::path& source, const Picture& picture, const std::vector<Page>& pages) {
    std::ostringstream line;
    line << (source.parent_path() / picture.name).string() << ".png " << picture.width << ' ' << picture.height;
    for (const double inset : picture.insets) line << ' ' << inset;
    for (const Page& page : pages) {
        for (const Placement& place : page.placements) {
            // Compares addresses, which works only while `picture` is an element of the very
            // vector that was packed.
            if (place.picture == &picture) line << ' ' << page.density << ' ' << fileName(source, picture, page);
        }
    }
    return line.str() + '\n';
}

std::string escapedForMake(const std::string& path) {
    std::string escaped;
    // In a makefile a bare space ends a file name and a bare '#' starts a comment.
    for (const char c : path) escaped += c == ' ' || c == '#' ? std::string{'\\', c} : std::string{c};
    return escaped;
}

void packFile(const fs::path& artFolder, const fs::path& source, const fs::path& outputFolder,
              const std::string& list) {
    // Must outlive `pages`, whose placements point to this sheet's pictures.
    const Sheet sheet(artFolder / source);
    const std::vector<Page> pages = pack(sheet.pictures());
    for (const Page& page : pages) {
        // Every page is written to the same LIST.svg, so it has to be rasterised before the next
        // one replaces it.
        write(list + ".svg", sheet.compose(page.placements, page.width, page.height));
        const engine::Bitmap bitmap = rasterise(list + ".svg", fs::path(list).parent_path() / pageName(source, page));
        for (const auto& [picture, x, y, width, height] : page.placements) {
            write(outputFolder / fileName(source, *picture, page), bitmap.cut({x, y, width, height}).pack());
        }
    }
    std::string lines, rule = escapedForMake(list) + ":";
    for (const Picture& picture : sheet.pictures()) lines += describe(source, picture, pages);
    // Names every file that the art refers to, so that a change in a shared file also makes the
    // list out of date.
    for (const fs::path& file : sheet.sources()) rule += " " + escapedForMake(file);
    write(list + ".d", rule + '\n');
    // Written last, so a run that fails on the way leaves no new list behind for make to take as
    // finished.
    write(list, lines);
}

void joinLists(const fs::path& index, const std::vector<std::string>& lists) {
    std::set<std::string> names;
    std::string lines;
    for (const std::string& list : lists) {
        std::ifstream in(list);
        for (std::string line; std::getline(in, line);) {
            const std::string name = line.substr(0, line.find(' '));
            // The name includes the folder and ".png", so equal names in different folders may
            // stand side by side. The check covers all the lists together, and nothing is written
            // if it fails.
            if (!names.insert(name).second) throw std::runtime_error("two pictures are named " + name);
            lines += line + '\n';
        }
    }
    write(index, lines);
}

void run(const std::vector<std::string>& words) {
    if (words.size() == 5 && words[0] == "pack") return packFile(words[1], words[2], words[3], words[4]);
    // With no list after INDEX the range is empty and so is the index.
    if (words.size() >= 2 && words[0] == "index") return joinLists(words[1], {words.begin() + 2, words.end()});
    throw std::runtime_error("usage: atlas pack ART_FOLDER NAME.svg OUTPUT_FOLDER LIST | atlas index INDEX LIST...");
}

}  // namespace
}  // namespace atlas

int main(int argc, char** argv) {
    try {
        // Leaves out the program's own name, so words[0] is the command.
        atlas::run({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "atlas: " << error.what() << '\n';
        return 1;
    }
}
