particles 1
# The hint at its target: a glow that swells and fades over and over, with stars around it.
emitter Get_Hint
  duration 4
  type glow
    image spark.png 1 1 32 32
    rate 3
    burst 2
    max 40
    life 0.9 1.0
    speed 0 0
    angle 0 360
    size 60 130
    color FFF0A0 FFB030
    alpha 200 0
    intense 1
  end
  type stars
    image star.png 1 1 32 32
    rate 30
    max 200
    life 0.5 1.0
    speed 20 60
    angle 0 360
    spin 60 160
    size 22 4
    color FFFFFF FFD060
    alpha 255 0
    intense 1
  end
end
