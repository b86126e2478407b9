particles 1
# Pale sparks left along the path of the cursor.
emitter cursor_wake
  position_mode 0
  type wake
    image spark.png 1 1 32 32
    rate 70
    max 300
    life 0.4 0.8
    speed 4 20
    angle 0 360
    size 14 2
    color D8ECFF 80B0FF
    alpha 220 0
    intense 1
  end
end
