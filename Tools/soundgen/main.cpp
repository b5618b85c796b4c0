#include <cstdio>
#include <exception>

#include "Host/Base/Files.h"
#include "Tools/soundgen/Sounds.h"

// Writes every sound of the game into a folder, as "<name>.wav". The build runs it.
int main(int argc, char** argv) try {
    namespace fs = std::filesystem;
    using namespace sumlace::soundgen;

    if (argc != 2) {
        std::fputs("usage: soundgen FOLDER\n", stderr);
        return 2;
    }
    for (const Sound& sound : AllSounds()) {
        const fs::path file = fs::path(argv[1]) / (sound.name + ".wav");
        host::WriteFileAtomically(file, EncodeWav(Render(sound)));
        fs::permissions(file, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "soundgen: %s\n", error.what());
    return 1;
}
