particles 1
# Water running through a pipe: pale blue drops that rise, spread and fall back over a second;
# the pipe games start it again while the water runs.
emitter water_flow
  duration 1
  position_mode 0
  type drops
    image spark.png 1 1 32 32
    rate 60
    max 200
    life 0.4 0.7
    speed 20 50
    angle -90 50
    gravity 0 120
    size 16 6
    color C8E8FF 3C8CE8
    alpha 230 0
    intense 1
  end
end
