particles 1
# Snow over the whole menu: flakes of four shapes born along a line above the screen,
# falling slowly with a little wind; the cursor wake pushes them aside.
emitter snow
  area 1200 40
  direction 90
  type flakes
    image snow.png 2 2 32 32
    frames random
    rate 22
    burst 60
    max 900
    life 14 20
    speed 30 65
    angle 0 30
    gravity 6 2
    spin -40 40
    size 10 14
    color FFFFFF E8F0FF
    alpha 235 200
  end
end
