particles 1
# The hint on its way: a thin stream of golden sparks shot from the hint button; the game turns
# the emitter toward the hinted place and takes away the sparks that reach it.
emitter Get_Hint_Move
  duration 1.2
  position_mode 0
  type stream
    image spark.png 1 1 32 32
    rate 45
    max 400
    life 3.5 3.5
    speed 420 460
    angle 0 4
    size 26 14
    color FFF2B0 FFC040
    alpha 255 200
    intense 1
  end
end
