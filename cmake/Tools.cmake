sumlace_layer(LevelGen Tools/levelgen PUBLIC Rules)
sumlace_program(levelgen Tools/levelgen/main.cpp LevelGen CLI11::CLI11)

sumlace_layer(SoundGen Tools/soundgen PUBLIC HostBase)
sumlace_program(soundgen Tools/soundgen/main.cpp SoundGen)

sumlace_layer(Playtest Tools/playtest PUBLIC App)
sumlace_program(playtest Tools/playtest/main.cpp Playtest CLI11::CLI11)
if(TARGET playtest)
    add_dependencies(playtest GeneratedAssets)
endif()
