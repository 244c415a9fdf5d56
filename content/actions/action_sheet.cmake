# One contact sheet of the action motions written here, each at four frames,
# drawn by render_model as the cage draws a hamster (its camera and the
# figure's fixed turn), facing 2 so that the face shows:
#   cmake -DRENDER=... -DGAME=... -DOUT=... -DFONT=... -P action_sheet.cmake
set(actions h-up-4:78 u-off-4:39 h-down-4:78 p-spin-4:78 p-sway-4:78 sniff-4:39 drink-4:78
    sleep-4:156 wc-4:78 h-in4:39 nuzzle-4:78 box-4:78 sniffl-4:78 sniffr-4:78 bye-4:39 w-out-4:39)
file(MAKE_DIRECTORY ${OUT})
set(tiles)
foreach(entry ${actions})
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 action)
  list(GET parts 1 frames)
  foreach(quarter 0 1 2 3)
    math(EXPR frame "(${frames} - 1) * ${quarter} / 3")
    set(tile ${OUT}/${action}_f${frame}.png)
    execute_process(
      COMMAND ${RENDER} --model ${GAME}/3d/hamster/hamster.bac --texture ${GAME}/3d/hamster/a1.qd
              --motion ${GAME}/3d/action/${action}.TRA --frame ${frame} --angle 1.57 --scale 0.2
              --size 300x300 --background "#C8DCEB" --out ${tile}
      RESULT_VARIABLE result OUTPUT_QUIET)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "render_model failed for ${tile}")
    endif()
    list(APPEND tiles -label "${action} ${frame}" ${tile})
  endforeach()
endforeach()
execute_process(
  COMMAND montage -font ${FONT} -pointsize 14 ${tiles} -tile 8x -geometry +2+2 -background "#F4F0E8"
          ${OUT}/actions.png
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "montage failed")
endif()
