particles 1
# The golden trail of a collected object: additive sparks that stay where they were born.
emitter collect_trail
  position_mode 0
  type sparks
    image spark.png 1 1 32 32
    rate 140
    max 600
    life 0.35 0.7
    speed 10 45
    angle 0 360
    gravity 0 30
    size 22 3
    color FFE9A0 FF9020
    alpha 255 0
    intense 1
  end
end
