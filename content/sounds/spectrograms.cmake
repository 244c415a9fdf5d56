# cmake -DSOX=... -DSOUND_DIR=... -DOUT_DIR=... -P spectrograms.cmake
# Draws OUT_DIR/<folder>_<name>.png for every wave file under SOUND_DIR.
file(GLOB_RECURSE waves ${SOUND_DIR}/*.wav)
file(MAKE_DIRECTORY ${OUT_DIR})
foreach(wave ${waves})
  get_filename_component(name ${wave} NAME_WLE)
  get_filename_component(folder ${wave} DIRECTORY)
  get_filename_component(folder ${folder} NAME)
  execute_process(COMMAND ${SOX} ${wave} -n spectrogram -x 800 -y 257 -t "${folder}/${name}"
                          -o ${OUT_DIR}/${folder}_${name}.png
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "sox failed on ${wave}")
  endif()
endforeach()
