particles 1
# Water running through a pipe: pale blue drops that rise, spread and fall back over a second;
# the pipe games start it again while the water runs.
emitter water_flow
  duration 1
  position_mode 0
  type drops
    image spark.png 1 1 32 32
    rate 90
    max 300
    life 0.5 0.9
    speed 30 70
    angle -90 60
    gravity 0 140
    size 30 10
    color 9CD0FF 2C6CD8
    alpha 230 0
    intense 1
  end
end
