# Renders one coat of the hamster at a few frames of every motion, with the
# engine's render_model tool:
#   cmake -DRENDER=... -DGAME=... -DOUT=... -DSTEM=... -P render_preview.cmake
# Actions are drawn as the cage draws them (its camera, scale and the figure's
# fixed turn); the preview idle as the dialogs draw it (five times larger, unturned).
set(actions)
foreach(action stand walk turnl turnr groom rear t-eat)
  foreach(digit 1 2 3 4)
    list(APPEND actions ${action}-${digit})
  endforeach()
endforeach()

file(MAKE_DIRECTORY ${OUT})
function(render motion angle scale frame out)
  execute_process(
    COMMAND ${RENDER} --model ${GAME}/3d/hamster/hamster.bac --texture ${GAME}/3d/hamster/${STEM}.qd
            --motion ${motion} --frame ${frame} --angle ${angle} --scale ${scale}
            --background "#C8DCEB" --out ${out}
    RESULT_VARIABLE result OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "render_model failed for ${out}")
  endif()
endfunction()

foreach(action ${actions})
  foreach(frame 0 13 26)
    render(${GAME}/3d/action/${action}.TRA 1.57 0.155 ${frame} ${OUT}/${action}_f${frame}.png)
  endforeach()
endforeach()
foreach(frame 0 26 52)
  render(${GAME}/3d/hamster/hamster.tra 0 0.8 ${frame} ${OUT}/hamster_f${frame}.png)
endforeach()
